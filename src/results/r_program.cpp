int rPlaceholder = 0;
