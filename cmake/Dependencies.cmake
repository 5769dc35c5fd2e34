find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(box2d REQUIRED)
find_package(SDL2 REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(CURL REQUIRED)

pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)

# The imgui package ships its SDL2 back ends as example sources; they are compiled from there.
set(ZQ_IMGUI_BACKENDS_DIR /usr/share/doc/libimgui-dev/examples/backends)
add_library(imgui_backends STATIC
  ${ZQ_IMGUI_BACKENDS_DIR}/imgui_impl_sdl.cpp
  ${ZQ_IMGUI_BACKENDS_DIR}/imgui_impl_sdlrenderer.cpp)
target_include_directories(imgui_backends PUBLIC /usr/include/imgui/backends /usr/include/imgui)
target_link_libraries(imgui_backends PUBLIC PkgConfig::IMGUI SDL2::SDL2)
set_target_properties(imgui_backends PROPERTIES CXX_CLANG_TIDY "")
target_compile_options(imgui_backends PRIVATE -w)

if(ZQ_TESTS OR ZQ_BENCH)
  find_package(GTest REQUIRED)
  pkg_check_modules(HTTPLIB IMPORTED_TARGET cpp-httplib)
endif()
if(ZQ_BENCH)
  find_package(benchmark REQUIRED)
endif()
