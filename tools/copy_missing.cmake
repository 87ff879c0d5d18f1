# Copies each shipped database into the program folder unless one is there.
file(GLOB shipped ${SOURCE_DIR}/*.mdb)
foreach(file ${shipped})
  get_filename_component(name ${file} NAME)
  if(NOT EXISTS ${TARGET_DIR}/${name})
    file(COPY ${file} DESTINATION ${TARGET_DIR})
  endif()
endforeach()
