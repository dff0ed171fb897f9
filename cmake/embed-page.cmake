# Makes the one-file web page: the template with the module's bytes in base64
# and the version put in. Run with -P; needs base64 (coreutils).
#   MODULE    the .wasm file
#   TEMPLATE  web/page.html, with @MODULE_BASE64@ and @VERSION@
#   VERSION   the project's version
#   OUTPUT    the page to write
find_program(BASE64 base64 REQUIRED)
execute_process(COMMAND ${BASE64} -w 0 ${MODULE}
                OUTPUT_VARIABLE MODULE_BASE64 COMMAND_ERROR_IS_FATAL ANY)
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
