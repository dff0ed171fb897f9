# Fails unless the man page MAN renders without a single warning.
# Run as: cmake -DGROFF=... -DMAN=... -P check-man-page.cmake
execute_process(COMMAND ${GROFF} -man -ww -z ${MAN}
                OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE failed)
if(failed OR NOT output STREQUAL "")
  message(FATAL_ERROR "groff -man -ww -z ${MAN}:\n${output}")
endif()
