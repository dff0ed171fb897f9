# Run by cpack after it has packed the Windows .zip (CPACK_POST_BUILD_SCRIPTS),
# or by hand: builds the .msi beside it from the same files, with wixl
# (Debian: wixl) from packaging/windows/winding_calculator.wxs.
#
# The installer's codes are derived, never random: the product code from the
# version (the same version installed twice is one product), the package code
# from the version and the .zip's bytes. wixl 0.101 takes the time of
# building and a random package code for the summary information whatever
# the source date, so it runs under faketime (Debian: faketime) at the source
# date, and msibuild (Debian: msitools) writes the derived package code: two
# builds of one commit give the same bytes.
#
# By hand: cmake -DZIP=x-win64.zip -DVERSION=1.0.1 -DICON=x.ico -DOUTPUT=x.msi
#                -DSOURCE_DATE_EPOCH=... -P make-msi.cmake
cmake_minimum_required(VERSION 3.20)

if(DEFINED CPACK_PACKAGE_FILES)
  # From cpack: the .zip just made, and what packaging.cmake handed over.
  list(FILTER CPACK_PACKAGE_FILES INCLUDE REGEX "-win64\\.zip$")
  set(ZIP ${CPACK_PACKAGE_FILES})
  set(VERSION ${CPACK_PACKAGE_VERSION})
  set(ICON ${CPACK_WINDING_ICON})
  set(SOURCE_DATE_EPOCH ${CPACK_WINDING_SOURCE_DATE_EPOCH})
  get_filename_component(name ${ZIP} NAME)
  string(REGEX REPLACE "\\.zip$" ".msi" name ${name})
  set(OUTPUT ${CPACK_PACKAGE_DIRECTORY}/${name})
endif()
foreach(input ZIP VERSION ICON OUTPUT SOURCE_DATE_EPOCH)
  if(NOT ${input})
    message(FATAL_ERROR "make-msi.cmake needs -D${input}=...")
  endif()
endforeach()
foreach(tool wixl faketime msibuild)
  find_program(winding_${tool} ${tool})
  if(NOT winding_${tool})
    message(WARNING "${tool} was not found (Debian: apt-get install wixl faketime msitools): "
                    "no .msi is made, the .zip is.")
    return()
  endif()
endforeach()

get_filename_component(wxs ${CMAKE_CURRENT_LIST_DIR}/../packaging/windows/winding_calculator.wxs
                       ABSOLUTE)
set(upgrade_code "6F0B54A1-3C2E-4D8E-9A57-2B9C1E0D7F43")  # as in the .wxs: never changes
string(UUID product_code NAMESPACE ${upgrade_code} NAME "product ${VERSION}" TYPE SHA1 UPPER)
file(SHA256 ${ZIP} zip_hash)
string(UUID package_code NAMESPACE ${upgrade_code} NAME "package ${VERSION} ${zip_hash}"
       TYPE SHA1 UPPER)

# wixl takes only paths relative to where it runs: the .zip's files, the
# icon and the source side by side in a scratch folder.
get_filename_component(scratch ${OUTPUT} DIRECTORY)
set(scratch ${scratch}/msi-scratch)
file(REMOVE_RECURSE ${scratch})
file(MAKE_DIRECTORY ${scratch}/files)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${ZIP} WORKING_DIRECTORY ${scratch}/files
                COMMAND_ERROR_IS_FATAL ANY)
file(GLOB_RECURSE program ${scratch}/files/*/winding_calculator.exe)
get_filename_component(files ${program} DIRECTORY)
file(RELATIVE_PATH files ${scratch} ${files})
# A .zip made without the web page gives an installer of the program alone.
set(with_page 0)
if(EXISTS ${scratch}/${files}/winding_calculator.html)
  set(with_page 1)
endif()
file(COPY_FILE ${ICON} ${scratch}/winding_calculator.ico)
file(COPY_FILE ${wxs} ${scratch}/winding_calculator.wxs)

set(ENV{SOURCE_DATE_EPOCH} ${SOURCE_DATE_EPOCH})
string(TIMESTAMP source_date "%Y-%m-%d %H:%M:%S" UTC)
set(ENV{TZ} UTC)
execute_process(
  COMMAND ${winding_faketime} -f "${source_date}" ${winding_wixl} --arch x64
          -D Version=${VERSION} -D ProductCode=${product_code} -D Icon=winding_calculator.ico
          -D Files=${files} -D WithPage=${with_page} -o winding_calculator.msi winding_calculator.wxs
  COMMAND_ERROR_IS_FATAL ANY WORKING_DIRECTORY ${scratch})
execute_process(
  COMMAND ${winding_faketime} -f "${source_date}" ${winding_msibuild} winding_calculator.msi
          -s "Kalkulator uzwojen transformatora przetwornicy" "Autorzy winding_calculator"
          "x64;1045" "{${package_code}}"
  COMMAND_ERROR_IS_FATAL ANY WORKING_DIRECTORY ${scratch})
file(COPY_FILE ${scratch}/winding_calculator.msi ${OUTPUT})
file(REMOVE_RECURSE ${scratch})
message(STATUS "installer: ${OUTPUT}")
