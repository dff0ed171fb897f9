# Fails unless lintian reports nothing, no error and no warning, on the one
# .deb for the Debian architecture ARCH in PACKAGE_DIR. Overrides carried in
# the package itself (with their reasons) are honoured.
# Run as: cmake -DLINTIAN=... -DPACKAGE_DIR=... -DARCH=... -P check-lintian.cmake
file(GLOB packages ${PACKAGE_DIR}/*_${ARCH}.deb)
list(LENGTH packages count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one ${ARCH} .deb in ${PACKAGE_DIR}, found ${count}: ${packages}")
endif()
execute_process(COMMAND ${LINTIAN} --fail-on error,warning ${packages}
                OUTPUT_VARIABLE report RESULT_VARIABLE failed)
message(STATUS "lintian ${packages}:\n${report}")
if(failed OR report MATCHES "(^|\n)[EW]: ")
  message(FATAL_ERROR "lintian reports errors or warnings")
endif()
