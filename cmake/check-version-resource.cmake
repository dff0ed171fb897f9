# Fails unless the Windows executable EXE carries version information with
# the product name and VERSION, as Explorer's Properties show it.
# Run as: cmake -DEXE=... -DVERSION=... -P check-version-resource.cmake
file(STRINGS ${EXE} texts ENCODING UTF-16LE)
string(JOIN "\n" texts ${texts})
foreach(expected "VS_VERSION_INFO" "ProductName" "winding_calculator" "ProductVersion"
                 "FileVersion" "${VERSION}" "Winding calculator for converter transformers")
  string(FIND "${texts}" "${expected}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "${EXE} has no version information with '${expected}'")
  endif()
endforeach()
message(STATUS "${EXE}: version information present, version ${VERSION}")
