# Fails unless the Windows executable EXE carries an icon (a group of icon
# images) beside its version information, as wrestool (icoutils) lists them.
# Run as: cmake -DEXE=... -DWRESTOOL=... -P check-icon-resource.cmake
execute_process(COMMAND ${WRESTOOL} -l ${EXE} OUTPUT_VARIABLE resources COMMAND_ERROR_IS_FATAL ANY)
foreach(expected "type=group_icon" "type=icon" "type=version")
  string(FIND "${resources}" "[${expected} " found)
  if(found EQUAL -1)
    message(FATAL_ERROR "${EXE} has no ${expected} resource:\n${resources}")
  endif()
endforeach()
message(STATUS "${EXE}: icon and version information present")
