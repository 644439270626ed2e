# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiles for 64-bit Windows with Debian's mingw-w64. The posix
# flavour of the compilers is the one with std::thread. A copy of this file
# sits at the top of the cached Windows Qt, which it then adds to the places
# searched for libraries, so that the copy alone builds against that Qt.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(quilmar_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${quilmar_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${quilmar_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${quilmar_triple}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${quilmar_triple} ${CMAKE_CURRENT_LIST_DIR})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The Qt tools (moc, rcc, uic) of a cross build are the host's.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
