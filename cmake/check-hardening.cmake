# Included by the package checks: how a shipped executable was hardened.
#   winding_check_elf(file expect_static_pie): fully static (no interpreter,
#     no shared library needed); an ELF file of type DYN (a static PIE) when
#     expect_static_pie, else EXEC; a read-only-after-relocation segment
#     (GNU_RELRO) and, for a static PIE, BIND_NOW. Needs READELF.
#   winding_check_pe(file): a Windows executable with high-entropy ASLR,
#     ASLR and DEP (DllCharacteristics 0x20, 0x40 and 0x100). Needs OBJDUMP.
function(winding_check_elf file expect_static_pie)
  execute_process(COMMAND ${READELF} -W -h -l -d ${file}
                  OUTPUT_VARIABLE report RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "readelf cannot read ${file}")
  endif()
  set(type EXEC)
  if(expect_static_pie)
    set(type DYN)
  endif()
  if(NOT report MATCHES "Type: +${type} ")
    message(FATAL_ERROR "${file} is not of ELF type ${type}")
  endif()
  if(report MATCHES "INTERP|NEEDED")
    message(FATAL_ERROR "${file} is not fully static")
  endif()
  if(NOT report MATCHES "GNU_RELRO")
    message(FATAL_ERROR "${file} has no GNU_RELRO segment")
  endif()
  if(expect_static_pie AND NOT report MATCHES "\\(FLAGS\\)[^\n]*BIND_NOW")
    message(FATAL_ERROR "${file} is not linked with BIND_NOW")
  endif()
  message(STATUS "${file}: ELF ${type}, fully static, GNU_RELRO")
endfunction()

function(winding_check_pe file)
  execute_process(COMMAND ${OBJDUMP} -p ${file} OUTPUT_VARIABLE report RESULT_VARIABLE failed)
  if(failed OR NOT report MATCHES "DllCharacteristics[ \t]+([0-9a-fA-F]+)")
    message(FATAL_ERROR "cannot read the DllCharacteristics of ${file}")
  endif()
  math(EXPR flags "0x${CMAKE_MATCH_1}")
  foreach(pair "32|HIGH_ENTROPY_VA" "64|DYNAMIC_BASE" "256|NX_COMPAT")
    string(REPLACE "|" ";" pair ${pair})
    list(GET pair 0 bit)
    list(GET pair 1 name)
    math(EXPR set "${flags} & ${bit}")
    if(set EQUAL 0)
      message(FATAL_ERROR "${file} lacks ${name} in its DllCharacteristics (0x${CMAKE_MATCH_1})")
    endif()
  endforeach()
  message(STATUS "${file}: DllCharacteristics 0x${CMAKE_MATCH_1} (HIGH_ENTROPY_VA, DYNAMIC_BASE, NX_COMPAT)")
endfunction()
