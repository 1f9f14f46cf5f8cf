find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
pkg_check_modules(Media REQUIRED IMPORTED_TARGET sdl2 SDL2_image harfbuzz freetype2 SDL2_mixer fribidi)
pkg_check_modules(Services REQUIRED IMPORTED_TARGET sqlite3 libsodium libcurl)
# Their suggested feature macros are on by default in C++, and would clash with the precompiled header's.
set_target_properties(PkgConfig::Media PkgConfig::Services PROPERTIES INTERFACE_COMPILE_OPTIONS "")

if(HALFDOZEN_TESTS)
  find_package(GTest REQUIRED)
  pkg_check_modules(LoopbackServer REQUIRED IMPORTED_TARGET cpp-httplib libcrypto)
endif()

# Every target compiles with the same flags, so that one precompiled header serves them all.
include_directories(${PROJECT_SOURCE_DIR}/src)
add_compile_options(-pthread)
add_compile_definitions(HALFDOZEN_VERSION="${PROJECT_VERSION}" GLM_FORCE_CTOR_INIT)
link_libraries(fmt::fmt -pthread)
