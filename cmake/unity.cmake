# Unity builds: a target's files are compiled in units of a few files each, so the heavy headers most of
# them read (the JSON library, fmt, the standard library) are parsed and instantiated once per unit
# rather than once per file. Only files of one folder share a unit, at most BT_UNITY_FILES of them in
# the order of their names, so a file added to one folder moves no other folder's units.
#
# A unit is a file of the build tree that includes its files by their paths from the top of the
# checkout, so the same sources give the same unit in any clone (and ccache hits across clones).
# Names at namespace scope in one file's anonymous namespace are seen by the files after it in its
# unit: two files of one folder do not define the same one (the compiler refuses a second definition).

option(BT_UNITY "Compile each target's files in units of a few files of one folder" ON)
set(BT_UNITY_FILES 8 CACHE STRING "The most files of one folder compiled as one unit")

# Compiles the target's .cpp files under the top of the checkout as units. A file with compile
# definitions of its own (set on the source file) is left to compile alone.
function(bt_unity_by_folder target)
  if(NOT BT_UNITY)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(keys "")
  foreach(source IN LISTS sources)
    get_filename_component(file ${source} ABSOLUTE BASE_DIR ${source_dir})
    get_source_file_property(own_definitions ${file} COMPILE_DEFINITIONS)
    file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${file})
    cmake_path(IS_PREFIX CMAKE_BINARY_DIR ${file} generated)
    if(NOT path MATCHES "\\.cpp$" OR path MATCHES "^\\.\\./" OR own_definitions OR generated)
      continue()
    endif()
    get_filename_component(folder ${path} DIRECTORY)
    string(MAKE_C_IDENTIFIER "${folder}" key)
    if(NOT DEFINED files_in_${key})
      set(files_in_${key} 0)
    endif()
    math(EXPR unit "${files_in_${key}} / ${BT_UNITY_FILES}")
    math(EXPR files_in_${key} "${files_in_${key}} + 1")
    set(unit_key "${key}_${unit}")
    if(NOT DEFINED unit_${unit_key})
      list(APPEND keys ${unit_key})
      set(unit_${unit_key} "")
    endif()
    string(APPEND unit_${unit_key} "#include \"${path}\"\n")
    set_source_files_properties(${file} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
  endforeach()
  set(units "")
  foreach(unit_key IN LISTS keys)
    set(unit_file ${CMAKE_CURRENT_BINARY_DIR}/unity/${target}/${unit_key}.cpp)
    set(content "// Written by cmake/unity.cmake.\n${unit_${unit_key}}")
    # Rewritten only when its list changes, so that configuring again rebuilds nothing.
    if(EXISTS ${unit_file})
      file(READ ${unit_file} written)
    else()
      set(written "")
    endif()
    if(NOT written STREQUAL content)
      file(WRITE ${unit_file} "${content}")
    endif()
    list(APPEND units ${unit_file})
  endforeach()
  target_sources(${target} PRIVATE ${units})
endfunction()
