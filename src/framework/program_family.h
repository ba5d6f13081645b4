// The programs of the family, as the program switch names them, and what each is for
// (the words `tabulon --help` uses). A new module adds its line; the build's list of
// programs to install (TABULON_PROGRAMS) and this table name the same programs.
#pragma once
#include <span>
#include <string_view>

namespace tabulon {

struct FamilyProgram {
  std::string_view name;
  std::string_view purpose;  // UTF-8
};

std::span<const FamilyProgram> familyPrograms();

}  // namespace tabulon
