# The program for Windows (included by the top CMakeLists.txt when building for Windows): a
# desktop (GUI-subsystem) program, so that no console window opens with it, with the open-book
# icon and its version information in its resources.
set_target_properties(tervalos-encyclopedia PROPERTIES WIN32_EXECUTABLE ON)

# The icon, made from the book icons tools/drawassets draws for the desktop: the sizes Windows
# shows (16 to 48 pixels in lists and menus, 64 to 256 in Explorer's larger views), the largest
# kept as PNG as Windows expects.
find_program(ICOTOOL icotool REQUIRED) # Debian's icoutils
set(icon ${CMAKE_CURRENT_BINARY_DIR}/tervalos-encyclopedia.ico)
set(icon_pictures)
set(icon_arguments)
foreach(size 16 24 32 48 64 128 256)
  set(picture
      ${PROJECT_SOURCE_DIR}/app/desktop/icons/hicolor/${size}x${size}/apps/org.tervalo.encyclopedia.png)
  list(APPEND icon_pictures ${picture})
  if(size EQUAL 256)
    list(APPEND icon_arguments --raw=${picture})
  else()
    list(APPEND icon_arguments ${picture})
  endif()
endforeach()
add_custom_command(OUTPUT ${icon}
  COMMAND ${ICOTOOL} --create --output=${icon} ${icon_arguments}
  DEPENDS ${icon_pictures}
  COMMENT "The program's icon"
  VERBATIM)

# The version resource: what Explorer shows in the file's properties.
set(rc_version_numbers "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},0,0")
if(PROJECT_VERSION_PATCH)
  set(rc_version_numbers "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0")
endif()
configure_file(${PROJECT_SOURCE_DIR}/app/win32/tervalos-encyclopedia.rc.in
               ${CMAKE_CURRENT_BINARY_DIR}/tervalos-encyclopedia.rc @ONLY)
target_sources(tervalos-encyclopedia PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/tervalos-encyclopedia.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/tervalos-encyclopedia.rc
  PROPERTIES OBJECT_DEPENDS ${icon})
