# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package of a build tree and checks it: what it holds, what
# it depends on, that its desktop entry, icon and metadata name each other,
# and that lintian finds no error. Run by CTest:
#   cmake -DCPACK=<cpack> -DCOMPILACION=<build tree> -DAPP_ID=<id> -DTEMPORAL=<scratch folder>
#         -DDIBUJOS="pdm0.BMP;..." -P paquete.cmake
# Prints SKIPPED (and checks nothing more) when the Debian tools are missing.

find_program(DPKG_DEB dpkg-deb)
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
find_program(LINTIAN lintian)
if(NOT DPKG_DEB OR NOT DPKG_SHLIBDEPS)
  message("SKIPPED: dpkg-deb or dpkg-shlibdeps missing (Debian: dpkg-dev)")
  return()
endif()

file(REMOVE_RECURSE "${TEMPORAL}")
execute_process(
  COMMAND "${CPACK}" --config "${COMPILACION}/CPackConfig.cmake" -G DEB -B "${TEMPORAL}"
  RESULT_VARIABLE resultado OUTPUT_VARIABLE salida ERROR_VARIABLE salida)
if(NOT resultado EQUAL 0)
  message(FATAL_ERROR "cpack failed:\n${salida}")
endif()
file(GLOB paquetes "${TEMPORAL}/quilmar_*.deb")
list(LENGTH paquetes cuantos)
if(NOT cuantos EQUAL 1)
  message(FATAL_ERROR "expected one quilmar_*.deb, found: ${paquetes}")
endif()
set(paquete "${paquetes}")

# The run-time needs that no library link shows.
execute_process(COMMAND "${DPKG_DEB}" -f "${paquete}" Depends
                OUTPUT_VARIABLE depende OUTPUT_STRIP_TRAILING_WHITESPACE)
message(STATUS "Depends: ${depende}")
foreach(necesita libqt6widgets6 libqt6printsupport6 libxlsxwriter4 qt6-qpa-plugins fonts-liberation2)
  if(NOT depende MATCHES "(^|, )${necesita}( |,|$)")
    message(FATAL_ERROR "the package does not depend on ${necesita}: ${depende}")
  endif()
endforeach()

# What it recommends: Spanish dialogs of Qt's own and the Wayland plugin.
execute_process(COMMAND "${DPKG_DEB}" -f "${paquete}" Recommends
                OUTPUT_VARIABLE recomienda OUTPUT_STRIP_TRAILING_WHITESPACE)
message(STATUS "Recommends: ${recomienda}")
foreach(necesita qt6-translations-l10n qt6-wayland)
  if(NOT recomienda MATCHES "(^|, )${necesita}( |,|$)")
    message(FATAL_ERROR "the package does not recommend ${necesita}: ${recomienda}")
  endif()
endforeach()

# What an installation of the package holds.
set(raiz "${TEMPORAL}/raiz")
execute_process(COMMAND "${DPKG_DEB}" -x "${paquete}" "${raiz}" RESULT_VARIABLE resultado)
if(NOT resultado EQUAL 0)
  message(FATAL_ERROR "dpkg-deb -x failed")
endif()
set(share "${raiz}/usr/share")
set(esperados
  "${raiz}/usr/bin/quilmar"
  "${share}/applications/${APP_ID}.desktop"
  "${share}/metainfo/${APP_ID}.metainfo.xml"
  "${share}/mime/packages/${APP_ID}.xml"
  "${share}/icons/hicolor/scalable/apps/${APP_ID}.svg"
  "${share}/doc/quilmar/copyright"
  "${share}/doc/quilmar/changelog.gz"
  "${share}/man/man1/quilmar.1.gz")
foreach(tamano 16 22 24 32 48 64 128 256)
  list(APPEND esperados "${share}/icons/hicolor/${tamano}x${tamano}/apps/${APP_ID}.png")
endforeach()
foreach(dibujo IN LISTS DIBUJOS)
  list(APPEND esperados "${share}/quilmar/pictures/${dibujo}")
endforeach()
# The modules that write Excel workbooks and show the print dialog, where
# the program looks for them.
foreach(nombre quilmar_excel quilmar_impresion)
  file(GLOB_RECURSE modulo "${raiz}/usr/lib/${nombre}.so")
  if(NOT modulo MATCHES "/quilmar/modulos/${nombre}.so$")
    message(FATAL_ERROR "the package lacks the module /usr/lib/.../quilmar/modulos/${nombre}.so")
  endif()
endforeach()
foreach(archivo IN LISTS esperados)
  if(NOT EXISTS "${archivo}")
    file(RELATIVE_PATH dentro "${raiz}" "${archivo}")
    message(FATAL_ERROR "the package lacks /${dentro}")
  endif()
endforeach()

# The desktop entry starts the installed program and shows the installed
# icon; the metadata launches that entry.
file(STRINGS "${share}/applications/${APP_ID}.desktop" exec REGEX "^Exec=")
file(STRINGS "${share}/applications/${APP_ID}.desktop" icono REGEX "^Icon=")
file(STRINGS "${share}/applications/${APP_ID}.desktop" tipos REGEX "^MimeType=")
if(NOT exec STREQUAL "Exec=quilmar %f")
  message(FATAL_ERROR "the desktop entry does not start the installed program: ${exec}")
endif()
file(READ "${share}/mime/packages/${APP_ID}.xml" mime)
if(NOT tipos MATCHES "^MimeType=application/x-quilmar-estudio"
   OR NOT mime MATCHES "<mime-type type=\"application/x-quilmar-estudio\">"
   OR NOT mime MATCHES "<glob pattern=\"\\*\\.quilmar\"/>")
  message(FATAL_ERROR "the desktop entry and the MIME type of the study files do not match: ${tipos}")
endif()
if(NOT icono STREQUAL "Icon=${APP_ID}")
  message(FATAL_ERROR "the desktop entry does not show the installed icon: ${icono}")
endif()
file(READ "${share}/metainfo/${APP_ID}.metainfo.xml" metainfo)
if(NOT metainfo MATCHES "<id>${APP_ID}</id>"
   OR NOT metainfo MATCHES "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>")
  message(FATAL_ERROR "the metadata does not name ${APP_ID} and its desktop entry")
endif()

if(NOT LINTIAN)
  message("SKIPPED: lintian missing; the package is otherwise sound")
  return()
endif()
execute_process(COMMAND "${LINTIAN}" --fail-on error "${paquete}"
                RESULT_VARIABLE resultado OUTPUT_VARIABLE salida ERROR_VARIABLE errores)
message("${salida}")
if(NOT resultado EQUAL 0)
  message(FATAL_ERROR "lintian finds errors in the package")
endif()
file(REMOVE_RECURSE "${TEMPORAL}")
