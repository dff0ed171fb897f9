# What is installed, and the packages made of it: a .deb on Linux that
# follows Debian's rules (lintian-clean), and for Windows a .zip with one
# folder holding the .exe and its texts, with CR LF line ends.

set(WINDING_PACKAGE_MAINTAINER "winding_calculator packagers <packager@winding-calculator.invalid>"
    CACHE STRING "Maintainer of the packages: name <address>")

include(GNUInstallDirs)

# The web page (`cmake --workflow --preset web`), when it has been built: in
# the .zip beside the .exe, in the .deb under share/winding-calculator/. A
# package without it says nothing of it: not in the .deb's description, the
# AppStream metadata, the man pages or the lintian overrides.
set(WINDING_WEB_PAGE ${PROJECT_SOURCE_DIR}/build/web/winding_calculator.html
    CACHE FILEPATH "The one-file web page to ship (built by the web preset)")
if(EXISTS ${WINDING_WEB_PAGE})
  set(WINDING_PACKAGE_HAS_PAGE TRUE)
else()
  set(WINDING_PACKAGE_HAS_PAGE FALSE)
  message(STATUS "No web page at ${WINDING_WEB_PAGE}: the packages are made without it "
                 "(cmake --workflow --preset web builds it first)")
endif()


if(WIN32)
  # The .exe's version information, shown in Explorer's Properties.
  enable_language(RC)
  configure_file(packaging/windows/version.rc.in version.rc @ONLY)
  target_sources(winding_calculator PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/version.rc)

  # The calculator's icon, in Explorer, the Start menu and the list of
  # installed programs: an .ico with the usual sizes made from the page's
  # SVG by rsvg-convert (Debian: librsvg2-bin) and icotool (icoutils); the
  # 256-pixel image stored as PNG, as Windows takes it.
  find_program(WINDING_RSVG_CONVERT rsvg-convert)
  find_program(WINDING_ICOTOOL icotool)
  if(WINDING_RSVG_CONVERT AND WINDING_ICOTOOL)
    set(WINDING_ICON ${CMAKE_CURRENT_BINARY_DIR}/winding_calculator.ico)
    set(icon_source ${PROJECT_SOURCE_DIR}/web/icon.svg)
    set(make_sizes)
    set(icon_images)
    foreach(size 16 24 32 48 64 256)
      set(image icon/${size}.png)
      list(APPEND make_sizes COMMAND ${WINDING_RSVG_CONVERT} -w ${size} -h ${size} -o ${image}
                             ${icon_source})
      if(size EQUAL 256)
        list(APPEND icon_images --raw=${image})
      else()
        list(APPEND icon_images ${image})
      endif()
    endforeach()
    add_custom_command(OUTPUT ${WINDING_ICON}
                       COMMAND ${CMAKE_COMMAND} -E make_directory icon
                       ${make_sizes}
                       COMMAND ${WINDING_ICOTOOL} -c -o ${WINDING_ICON} ${icon_images}
                       DEPENDS ${icon_source}
                       WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
                       VERBATIM)
    file(CONFIGURE OUTPUT icon.rc CONTENT "1 ICON \"${WINDING_ICON}\"\n")
    target_sources(winding_calculator PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/icon.rc)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/icon.rc
                                PROPERTIES OBJECT_DEPENDS ${WINDING_ICON})
    # For the installer, made after the .zip (cmake/make-msi.cmake).
    set(CPACK_WINDING_ICON ${WINDING_ICON})
    set(CPACK_WINDING_SOURCE_DATE_EPOCH ${WINDING_SOURCE_DATE_EPOCH})
  else()
    message(WARNING "rsvg-convert or icotool was not found (Debian: apt-get install librsvg2-bin "
                    "icoutils): the .exe has no icon, and no installer is made.")
  endif()

  install(TARGETS winding_calculator RUNTIME DESTINATION .)
  if(WINDING_PACKAGE_HAS_PAGE)
    install(FILES ${WINDING_WEB_PAGE} DESTINATION .)
  endif()
  foreach(text CZYTAJ.TXT README.TXT)
    set(source ${PROJECT_SOURCE_DIR}/packaging/windows/${text})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    file(READ ${source} content)
    if(NOT WINDING_PACKAGE_HAS_PAGE)
      # Without the paragraph on the web page (the one that begins so).
      string(REGEX REPLACE
             "(The same calculator as a web page|Ten sam kalkulator jako strona internetowa)[^\n]*\n([^\n]+\n)*\n"
             "" content "${content}")
    endif()
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${text} CONTENT "${content}" @ONLY
         NEWLINE_STYLE CRLF)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${text} DESTINATION .)
  endforeach()
  configure_file(LICENSE LICENSE.TXT @ONLY NEWLINE_STYLE CRLF)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/LICENSE.TXT DESTINATION .)
else()
  install(TARGETS winding_calculator RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  if(WINDING_PACKAGE_HAS_PAGE)
    install(FILES ${WINDING_WEB_PAGE} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/winding-calculator)
    set(WINDING_METAINFO_PAGE_EN
        " The same calculator as a\n      web page that works offline is installed beside it.")
    set(WINDING_METAINFO_PAGE_PL
        " Pakiet zawiera też ten kalkulator\n      jako stronę HTML otwieraną w przeglądarce, działającą bez połączenia z internetem.")
    string(CONCAT WINDING_PAGE_OVERRIDE
           "# Not documentation: the calculator itself, as a page to open in a browser.\n"
           "winding-calculator: package-contains-documentation-outside-usr-share-doc "
           "[usr/share/winding-calculator/winding_calculator.html]\n")
  else()
    set(WINDING_METAINFO_PAGE_EN "")
    set(WINDING_METAINFO_PAGE_PL "")
    set(WINDING_PAGE_OVERRIDE "")
  endif()

  # Man pages and the changelog compressed as Debian wants them: gzip -9n.
  find_program(WINDING_GZIP gzip REQUIRED)
  set(doc_dir ${CMAKE_INSTALL_DATAROOTDIR}/doc/winding-calculator)
  configure_file(packaging/debian/changelog.in changelog @ONLY)
  set(compressed)
  foreach(pair "man/winding_calculator.1|man/man1"
               "man/pl/winding_calculator.1|man/pl/man1"
               "${CMAKE_CURRENT_BINARY_DIR}/changelog|doc")
    string(REPLACE "|" ";" pair ${pair})
    list(GET pair 0 source)
    list(GET pair 1 folder)
    get_filename_component(source ${source} ABSOLUTE)
    if(folder MATCHES "^man/" AND NOT WINDING_PACKAGE_HAS_PAGE)
      # Without the page's entry (between its two comment lines).
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
      file(READ ${source} page)
      string(REGEX REPLACE "\\.\\\\\" web-page:[^\n]*\n.*\\.\\\\\" end-web-page\n" "" page "${page}")
      set(source ${CMAKE_CURRENT_BINARY_DIR}/${folder}/winding_calculator.1)
      file(CONFIGURE OUTPUT ${source} CONTENT "${page}" @ONLY)
    endif()
    get_filename_component(name ${source} NAME)
    set(target ${CMAKE_CURRENT_BINARY_DIR}/compressed/${folder}/${name}.gz)
    add_custom_command(OUTPUT ${target}
                       COMMAND ${CMAKE_COMMAND} -E make_directory compressed/${folder}
                       COMMAND ${WINDING_GZIP} -9n -c ${source} > ${target}
                       DEPENDS ${source}
                       WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
                       VERBATIM)
    list(APPEND compressed ${target})
    if(folder STREQUAL "doc")
      install(FILES ${target} DESTINATION ${doc_dir})
    else()
      install(FILES ${target} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/${folder})
    endif()
  endforeach()
  add_custom_target(compressed_documents ALL DEPENDS ${compressed})

  install(FILES packaging/debian/copyright DESTINATION ${doc_dir})

  # In the desktop's applications menu: a desktop entry (run in a terminal,
  # whose window the key wait keeps open), the icon in the hicolor theme and
  # the AppStream metadata that software centres show. One SVG is the icon's
  # source; rsvg-convert (Debian: librsvg2-bin) makes the PNG sizes.
  set(WINDING_APP_ID invalid.winding_calculator.winding_calculator
      CACHE STRING "Reverse-DNS name of the desktop entry, its icon and its metadata")
  # The release date is the source date (string(TIMESTAMP) reads it there).
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    string(TIMESTAMP WINDING_SOURCE_DATE "%Y-%m-%d" UTC)
  else()
    set(ENV{SOURCE_DATE_EPOCH} ${WINDING_SOURCE_DATE_EPOCH})
    string(TIMESTAMP WINDING_SOURCE_DATE "%Y-%m-%d" UTC)
    unset(ENV{SOURCE_DATE_EPOCH})
  endif()
  configure_file(packaging/linux/desktop-entry.in ${WINDING_APP_ID}.desktop @ONLY)
  configure_file(packaging/linux/metainfo.xml.in ${WINDING_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${WINDING_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${WINDING_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
  set(icon_source ${PROJECT_SOURCE_DIR}/web/icon.svg)
  set(icon_dir ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor)
  install(FILES ${icon_source} DESTINATION ${icon_dir}/scalable/apps RENAME ${WINDING_APP_ID}.svg)
  find_program(WINDING_RSVG_CONVERT rsvg-convert)
  if(WINDING_RSVG_CONVERT)
    set(icons)
    foreach(size 16 32 48 64 128 256)
      set(icon ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}/${WINDING_APP_ID}.png)
      add_custom_command(OUTPUT ${icon}
                         COMMAND ${CMAKE_COMMAND} -E make_directory icons/${size}x${size}
                         COMMAND ${WINDING_RSVG_CONVERT} -w ${size} -h ${size} -o ${icon} ${icon_source}
                         DEPENDS ${icon_source}
                         WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
                         VERBATIM)
      list(APPEND icons ${icon})
      install(FILES ${icon} DESTINATION ${icon_dir}/${size}x${size}/apps)
    endforeach()
    add_custom_target(icons ALL DEPENDS ${icons})
  else()
    message(WARNING "rsvg-convert was not found (Debian: apt-get install librsvg2-bin): only the "
                    "scalable icon is installed, no PNG sizes.")
  endif()
  # The tag lintian gives a fully static program depends on its ELF type.
  if(WINDING_STATIC_PIE)
    set(WINDING_STATIC_BINARY_TAG shared-library-lacks-prerequisites)
  else()
    set(WINDING_STATIC_BINARY_TAG statically-linked-binary)
  endif()
  configure_file(packaging/debian/lintian-overrides.in lintian-overrides @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/lintian-overrides
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides
          RENAME winding-calculator)
endif()

configure_file(cmake/cpack-options.cmake.in cpack-options.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/cpack-options.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/write-checksums.cmake)
if(WIN32 AND CPACK_WINDING_ICON)
  # The .msi beside the .zip, listed in SHA256SUMS with it.
  set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/make-msi.cmake
                               ${CPACK_POST_BUILD_SCRIPTS})
endif()

set(CPACK_PACKAGE_NAME winding-calculator)
set(CPACK_PACKAGE_VENDOR "the winding_calculator authors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "wire thickness and turn counts for converter transformers")
set(CPACK_PACKAGE_CONTACT ${WINDING_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_INSTALL_DIRECTORY winding_calculator)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
if(WIN32)
  set(CPACK_GENERATOR ZIP)
else()
  set(CPACK_GENERATOR DEB)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
  # The extended description; the synopsis is the summary above.
  set(WINDING_DESCRIPTION_PAGE "")
  if(WINDING_PACKAGE_HAS_PAGE)
    set(WINDING_DESCRIPTION_PAGE " The same calculator as a web page that works
offline in any browser is in /usr/share/winding-calculator/.")
  endif()
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
      "A console calculator for people who wind the transformers of power
converters. It asks three questions in Polish (the converter's power, the
core's cross-section in square centimetres and the secondary voltage) and
prints the wire thickness and the number of turns of the primary and the
secondary winding, then waits for a key so that the results stay on screen.
.
The results are the same, to the last bit, on every platform. Manual pages
are in English and in Polish.${WINDING_DESCRIPTION_PAGE}")
  # The binary of a cross build is static and foreign to dpkg-shlibdeps.
  if(NOT CMAKE_CROSSCOMPILING)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  endif()
endif()
include(CPack)
