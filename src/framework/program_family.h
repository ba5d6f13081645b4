// The programs of the family, as the program switch names them, and what each is for
// (the words `tabulon --help` uses). A new module adds its line: every program the
// build installs (src/CMakeLists.txt) has one, which a test checks.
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
