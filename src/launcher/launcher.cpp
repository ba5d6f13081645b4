int tabulonPlaceholder = 0;
