// The benchmark's yardstick: a C++ program that starts, uses the standard library
// once and ends.
#include <string>

int main(int argc, char**) { return static_cast<int>(std::to_string(argc).size()) - 1; }
