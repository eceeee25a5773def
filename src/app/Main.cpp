#include "app/Client.h"
#include "engine/films/VideoDecoder.h"

#include <iostream>

int main(int argc, char** argv) {
    // Here, so that the programs built on the client's library but playing no film do without the decoder.
    game::UseVideoDecoder();
    return game::RunClient({argv + (argc > 0), argv + argc}, std::cout, std::cerr);
}
