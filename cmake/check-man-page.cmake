# Fails unless the man page MAN (UTF-8, gzipped or not) renders without a
# single warning. Run as: cmake -DGROFF=... -DMAN=... -P check-man-page.cmake
# (preconv, which turns UTF-8 into groff's escapes, is taken from beside groff)
get_filename_component(groff_dir ${GROFF} DIRECTORY)
execute_process(COMMAND gzip -dcf ${MAN}
                COMMAND ${groff_dir}/preconv -e UTF-8
                COMMAND ${GROFF} -man -ww -z
                OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE failed)
if(failed OR NOT output STREQUAL "")
  message(FATAL_ERROR "preconv ${MAN} | groff -man -ww -z:\n${output}")
endif()
