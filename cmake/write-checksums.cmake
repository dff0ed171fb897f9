# Run by cpack after it has packed (CPACK_POST_BUILD_SCRIPTS): writes
# SHA256SUMS in the package folder, one line for each .deb, .zip and .msi there
# (the packages of every build that packs into it), in sha256sum's format, so
# that `sha256sum -c SHA256SUMS` checks a download. The packages just made
# are still in cpack's scratch folder (CPACK_PACKAGE_FILES) at this point.
file(GLOB earlier ${CPACK_PACKAGE_DIRECTORY}/*.deb ${CPACK_PACKAGE_DIRECTORY}/*.zip
     ${CPACK_PACKAGE_DIRECTORY}/*.msi)
set(names "")
foreach(package ${earlier} ${CPACK_PACKAGE_FILES})
  get_filename_component(name ${package} NAME)
  list(APPEND names ${name})
  set(path_of_${name} ${package})  # the one just made wins
endforeach()
list(REMOVE_DUPLICATES names)
list(SORT names)
set(sums "")
foreach(name ${names})
  file(SHA256 ${path_of_${name}} sum)
  string(APPEND sums "${sum}  ${name}\n")
endforeach()
file(WRITE ${CPACK_PACKAGE_DIRECTORY}/SHA256SUMS "${sums}")
message(STATUS "checksums: ${CPACK_PACKAGE_DIRECTORY}/SHA256SUMS")
