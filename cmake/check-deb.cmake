# Unpacks the one .deb in PACKAGE_DIR into SCRATCH and runs the unpacked
# calculator through the transcript test TRANSCRIPT_TEST.
# Run as: cmake -DPACKAGE_DIR=... -DSCRATCH=... -DTRANSCRIPT_TEST=... -P check-deb.cmake
file(GLOB packages ${PACKAGE_DIR}/*.deb)
list(LENGTH packages count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one .deb in ${PACKAGE_DIR}, found ${count}: ${packages}")
endif()
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
execute_process(COMMAND dpkg-deb -x ${packages} ${SCRATCH} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "dpkg-deb -x ${packages} failed")
endif()
foreach(file usr/bin/winding_calculator usr/share/man/man1/winding_calculator.1)
  if(NOT EXISTS ${SCRATCH}/${file})
    message(FATAL_ERROR "${packages} lacks /${file}")
  endif()
endforeach()
execute_process(COMMAND ${TRANSCRIPT_TEST} -- ${SCRATCH}/usr/bin/winding_calculator
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "the packaged calculator failed its transcripts")
endif()
