# Included by the package checks: `package` must be listed in SHA256SUMS
# beside it with its true SHA-256.
function(winding_check_checksum package)
  get_filename_component(folder ${package} DIRECTORY)
  get_filename_component(name ${package} NAME)
  if(NOT EXISTS ${folder}/SHA256SUMS)
    message(FATAL_ERROR "no SHA256SUMS beside ${package}")
  endif()
  file(STRINGS ${folder}/SHA256SUMS lines)
  file(SHA256 ${package} sum)
  if(NOT "${sum}  ${name}" IN_LIST lines)
    message(FATAL_ERROR "SHA256SUMS lacks \"${sum}  ${name}\"")
  endif()
endfunction()
