# Short names for the third-party libraries, to be listed after USES. scripts/packages.txt has their packages.

find_package(PkgConfig REQUIRED)

# game_third_party(name [pkg-config modules...]); without modules, the library consists of system headers.
function(game_third_party name)
  add_library(${name} INTERFACE)
  if(ARGN)
    pkg_check_modules(PKG_${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
    target_link_libraries(${name} INTERFACE PkgConfig::PKG_${name})
  endif()
endfunction()

game_third_party(asio)
game_third_party(benchmark benchmark)
game_third_party(cli11)
game_third_party(curl libcurl)
game_third_party(ffmpeg libavformat libavcodec libswscale libswresample libavutil)
game_third_party(freetype freetype2)
game_third_party(gles glesv2)
game_third_party(glm)
game_third_party(gtest)
game_third_party(httplib cpp-httplib)
game_third_party(json)
game_third_party(lzma liblzma)
game_third_party(openal openal)
game_third_party(openssl libssl libcrypto)
game_third_party(protobuf protobuf)
game_third_party(pugixml pugixml)
game_third_party(sdl sdl2 SDL2_image)
game_third_party(sndfile sndfile)
game_third_party(tinygltf tinygltf)
game_third_party(unibreak libunibreak)
game_third_party(zip libzip)

target_compile_definitions(asio INTERFACE ASIO_STANDALONE)

# Not through pkg-config, whose definitions clash with those in the precompiled header.
target_link_libraries(gtest INTERFACE -lgmock -lgtest)
