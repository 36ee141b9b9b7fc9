// skelmar-script: plays the session on standard input against the program.
#include <iostream>

#include "tools/script.h"

int main() {
    std::ios::sync_with_stdio(false);
    return skelmar::RunScript(std::cin, std::cout, std::cerr);
}
