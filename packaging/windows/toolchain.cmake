# Cross-compiles for 64-bit Windows with Debian's mingw-w64. The caller passes the folder the
# libraries were built into as CMAKE_FIND_ROOT_PATH (scripts/build-windows.sh builds them).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

# The posix thread model: std::thread and std::mutex need it, and the libraries are built with the
# same compilers so that one libstdc++ and one winpthreads serve them all.
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Headers, libraries and CMake packages come from the libraries' folder and mingw-w64's own, never
# from the build machine; the programs run during the build are the build machine's.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
list(REMOVE_DUPLICATES CMAKE_FIND_ROOT_PATH)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# libgcc, libstdc++ and winpthreads linked in, so that the game imports only Windows' own DLLs and
# runs from its folder as it is.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
