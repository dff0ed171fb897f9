# Unpacks the one .deb for the Debian architecture ARCH in PACKAGE_DIR into
# SCRATCH, checks its Architecture field and files, renders both man pages
# with GROFF (when given), has LINTIAN (when given) report neither an error
# nor a warning (the package's own overrides, with their reasons, count), and
# checks the desktop entry, the AppStream metadata (with desktop-file-validate
# and appstreamcli, when found) and the icon's sizes, and
# runs the unpacked calculator through the transcript test TRANSCRIPT_TEST,
# behind EMULATOR (words separated by blanks; empty for this machine's own
# architecture). The package must be listed in SHA256SUMS beside it, and its
# calculator hardened: fully static, a static PIE when STATIC_PIE is true,
# with GNU_RELRO (and BIND_NOW for a static PIE), as READELF tells.
# Run as: cmake -DPACKAGE_DIR=... -DARCH=... [-DEMULATOR=...] -DSCRATCH=...
#               -DTRANSCRIPT_TEST=... [-DGROFF=...] [-DLINTIAN=...]
#               -DREADELF=... -DSTATIC_PIE=... -P check-deb.cmake
include(${CMAKE_CURRENT_LIST_DIR}/check-checksum.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/check-hardening.cmake)
file(GLOB packages ${PACKAGE_DIR}/*_${ARCH}.deb)
list(LENGTH packages count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one ${ARCH} .deb in ${PACKAGE_DIR}, found ${count}: ${packages}")
endif()
execute_process(COMMAND dpkg-deb -f ${packages} Architecture
                OUTPUT_VARIABLE field OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
if(failed OR NOT field STREQUAL ARCH)
  message(FATAL_ERROR "${packages}: Architecture is '${field}', not '${ARCH}'")
endif()
winding_check_checksum(${packages})
if(LINTIAN)
  execute_process(COMMAND ${LINTIAN} --fail-on error,warning ${packages}
                  OUTPUT_VARIABLE report RESULT_VARIABLE failed)
  message(STATUS "lintian ${packages}:\n${report}")
  if(failed OR report MATCHES "(^|\n)[EW]: ")
    message(FATAL_ERROR "lintian reports errors or warnings")
  endif()
endif()
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
execute_process(COMMAND dpkg-deb -x ${packages} ${SCRATCH} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "dpkg-deb -x ${packages} failed")
endif()
set(man_pages usr/share/man/man1/winding_calculator.1.gz
              usr/share/man/pl/man1/winding_calculator.1.gz)
foreach(file usr/bin/winding_calculator ${man_pages}
             usr/share/doc/winding-calculator/copyright
             usr/share/doc/winding-calculator/changelog.gz)
  if(NOT EXISTS ${SCRATCH}/${file})
    message(FATAL_ERROR "${packages} lacks /${file}")
  endif()
endforeach()
# The web page, if the package has it, and what the package says of it: the
# description, the AppStream metadata and both man pages name it when it is
# there, and none of them, nor the lintian overrides, when it is not.
set(page usr/share/winding-calculator/winding_calculator.html)
function(winding_check_claim where text)
  string(FIND "${text}" "share/winding-calculator" named)
  if(named EQUAL -1)
    string(FIND "${text}" "winding_calculator.html" named)
  endif()
  string(FIND "${text}" "web page" said)
  if(NOT EXISTS ${SCRATCH}/${page} AND (NOT named EQUAL -1 OR NOT said EQUAL -1))
    message(FATAL_ERROR "${packages} has no web page, but its ${where} speaks of one")
  endif()
  if(EXISTS ${SCRATCH}/${page} AND named EQUAL -1 AND said EQUAL -1
     AND NOT where STREQUAL "lintian overrides")
    message(FATAL_ERROR "${packages} has the web page, but its ${where} does not speak of it")
  endif()
endfunction()
execute_process(COMMAND dpkg-deb -f ${packages} Description OUTPUT_VARIABLE text)
winding_check_claim(description "${text}")
file(GLOB metainfo ${SCRATCH}/usr/share/metainfo/*.metainfo.xml)
file(READ ${metainfo} text)
winding_check_claim(metainfo "${text}")
foreach(man ${man_pages})
  execute_process(COMMAND gzip -dc ${SCRATCH}/${man} OUTPUT_VARIABLE text COMMAND_ERROR_IS_FATAL ANY)
  winding_check_claim(${man} "${text}")
endforeach()
file(READ ${SCRATCH}/usr/share/lintian/overrides/winding-calculator text)
winding_check_claim("lintian overrides" "${text}")
if(EXISTS ${SCRATCH}/${page})
  message(STATUS "${packages}: the web page, named where it is described")
else()
  message(STATUS "${packages}: no web page, and nothing speaks of one")
endif()

# In the applications menu: the entry and the metadata validate, and every
# PNG icon is as large as its folder says.
file(GLOB desktop_entries ${SCRATCH}/usr/share/applications/*.desktop)
file(GLOB metainfo ${SCRATCH}/usr/share/metainfo/*.metainfo.xml)
list(LENGTH desktop_entries entry_count)
list(LENGTH metainfo metainfo_count)
if(NOT entry_count EQUAL 1 OR NOT metainfo_count EQUAL 1)
  message(FATAL_ERROR "${packages}: expected one desktop entry and one metainfo file, found "
                      "'${desktop_entries}' and '${metainfo}'")
endif()
get_filename_component(app_id ${desktop_entries} NAME_WLE)
set(icon_dir ${SCRATCH}/usr/share/icons/hicolor)
if(NOT EXISTS ${icon_dir}/scalable/apps/${app_id}.svg)
  message(FATAL_ERROR "${packages} lacks the scalable icon ${app_id}.svg")
endif()
foreach(size 16 32 48 64 128 256)
  set(icon ${icon_dir}/${size}x${size}/apps/${app_id}.png)
  if(NOT EXISTS ${icon})
    message(FATAL_ERROR "${packages} lacks the icon /${icon}")
  endif()
  # A PNG's width and height: big-endian words at bytes 16 and 20.
  file(READ ${icon} header OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING ${header} 0 8 width)
  string(SUBSTRING ${header} 8 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  if(NOT width EQUAL size OR NOT height EQUAL size)
    message(FATAL_ERROR "${icon} is ${width}x${height}, not ${size}x${size}")
  endif()
endforeach()
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
if(DESKTOP_FILE_VALIDATE AND APPSTREAMCLI)
  foreach(command "${DESKTOP_FILE_VALIDATE};${desktop_entries}"
                  "${APPSTREAMCLI};validate;--no-net;${metainfo}")
    execute_process(COMMAND ${command} OUTPUT_VARIABLE report ERROR_VARIABLE report
                    RESULT_VARIABLE failed)
    # desktop-file-validate says nothing when all is well; appstreamcli
    # allows only notes that the ID may not be a real domain's.
    string(REGEX REPLACE "I: [^\n]*cid-maybe-not-rdns[^\n]*\n[^\n]*\n" "" remarks "${report}")
    string(REGEX REPLACE "[^\n]*Validation was successful[^\n]*" "" remarks "${remarks}")
    string(STRIP "${remarks}" remarks)
    if(failed OR NOT remarks STREQUAL "")
      message(FATAL_ERROR "${command}:\n${report}")
    endif()
  endforeach()
else()
  message(WARNING "desktop-file-validate or appstreamcli was not found (Debian: apt-get install "
                  "desktop-file-utils appstream): the desktop entry and metadata are not validated.")
endif()

if(GROFF)
  foreach(page ${man_pages})
    execute_process(COMMAND ${CMAKE_COMMAND} -DGROFF=${GROFF} -DMAN=${SCRATCH}/${page}
                            -P ${CMAKE_CURRENT_LIST_DIR}/check-man-page.cmake
                    RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "/${page} in ${packages} does not render cleanly")
    endif()
  endforeach()
endif()
winding_check_elf(${SCRATCH}/usr/bin/winding_calculator "${STATIC_PIE}")
separate_arguments(emulator UNIX_COMMAND "${EMULATOR}")
execute_process(COMMAND ${TRANSCRIPT_TEST} -- ${emulator} ${SCRATCH}/usr/bin/winding_calculator
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "the packaged calculator failed its transcripts")
endif()
