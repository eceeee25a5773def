#include "app/Client.h"

#include <iostream>

int main(int argc, char** argv) {
    return game::RunClient({argv + (argc > 0), argv + argc}, std::cout, std::cerr);
}
