# Reading the picture recipes: the palette, the shared fragments, the manifest, and the expansion
# of @tokens@ in one recipe. Used by cmake/modules/pictures.cmake when configuring and by the
# picture tests in script mode, so both read the manifest the same way.
#
# Every value that contains SVG text is passed quoted: SVG style attributes hold semicolons,
# which CMake would otherwise split into list items.

# Reads palette.json ({"colours": {"ink": "#3d2b3d", ...}}) into PICTURE_TOKEN_<key> and appends
# the keys to the list named by tokens_var.
function(picture_read_palette palette_file tokens_var)
  file(READ ${palette_file} json)
  string(JSON count LENGTH "${json}" colours)
  set(tokens ${${tokens_var}})
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON key MEMBER "${json}" colours ${i})
    string(JSON value GET "${json}" colours ${key})
    set(PICTURE_TOKEN_${key} "${value}" PARENT_SCOPE)
    list(APPEND tokens ${key})
  endforeach()
  set(${tokens_var} ${tokens} PARENT_SCOPE)
endfunction()

# Replaces every @key@ of the named tokens in the variable text_var. Tokens are expanded in the
# order given, so a fragment's own palette tokens are expanded when the palette follows it.
function(picture_replace_tokens text_var tokens_var)
  set(text "${${text_var}}")
  foreach(token IN LISTS ${tokens_var})
    string(REPLACE "@${token}@" "${PICTURE_TOKEN_${token}}" text "${text}")
  endforeach()
  set(${text_var} "${text}" PARENT_SCOPE)
endfunction()

# Each common/<name>.svg is a whole SVG document holding one <defs> block; its content becomes the
# token @<name>@, with the palette already expanded. Appends the tokens to tokens_var and the files
# read to files_var.
function(picture_read_fragments dir tokens_var files_var)
  file(GLOB fragment_files ${dir}/*.svg)
  list(SORT fragment_files)
  set(palette ${${tokens_var}})
  set(tokens "")
  foreach(file IN LISTS fragment_files)
    get_filename_component(key ${file} NAME_WE)
    file(READ ${file} text)
    string(FIND "${text}" "<defs>" open)
    string(FIND "${text}" "</defs>" close REVERSE)
    if(open EQUAL -1 OR close EQUAL -1 OR close LESS open)
      message(FATAL_ERROR "picture fragment ${file} has no <defs> block")
    endif()
    math(EXPR begin "${open} + 6")
    math(EXPR length "${close} - ${begin}")
    string(SUBSTRING "${text}" ${begin} ${length} content)
    picture_replace_tokens(content palette)
    set(PICTURE_TOKEN_${key} "${content}" PARENT_SCOPE)
    list(APPEND tokens ${key})
  endforeach()
  # Fragments first: their content still holds no token but the palette's, already expanded.
  set(${tokens_var} ${tokens} ${palette} PARENT_SCOPE)
  set(${files_var} ${fragment_files} PARENT_SCOPE)
endfunction()

# Reads pictures.json ({"pictures": [{"name", "source", "size": [w, h], "params": {...}}, ...]})
# into PICTURE_<name>_SOURCE, _WIDTH, _HEIGHT, _PARAMS (the parameter keys) and
# PICTURE_<name>_PARAM_<key>. Sets names_var to the names in manifest order and error_var to a
# message for the first malformed entry (empty when the manifest is sound).
function(picture_read_manifest manifest_file names_var error_var)
  file(READ ${manifest_file} json)
  string(JSON count LENGTH "${json}" pictures)
  set(names "")
  set(error "")
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON entry GET "${json}" pictures ${i})
    string(JSON name ERROR_VARIABLE missing GET "${entry}" name)
    string(JSON source ERROR_VARIABLE missing_source GET "${entry}" source)
    string(JSON width ERROR_VARIABLE missing_width GET "${entry}" size 0)
    string(JSON height ERROR_VARIABLE missing_height GET "${entry}" size 1)
    if(missing OR missing_source OR missing_width OR missing_height)
      set(error "picture entry ${i} needs a name, a source and a size [width, height]")
      break()
    endif()
    if(NOT name MATCHES "^[A-Za-z0-9_]+$")
      set(error "picture name '${name}' may hold only letters, digits and underscores")
      break()
    endif()
    if(name IN_LIST names)
      set(error "picture '${name}' is listed twice")
      break()
    endif()
    if(NOT width MATCHES "^[1-9][0-9]*$" OR NOT height MATCHES "^[1-9][0-9]*$")
      set(error "picture '${name}' has size ${width} x ${height}; both must be whole pixels")
      break()
    endif()
    list(APPEND names ${name})
    set(PICTURE_${name}_SOURCE "${source}" PARENT_SCOPE)
    set(PICTURE_${name}_WIDTH ${width} PARENT_SCOPE)
    set(PICTURE_${name}_HEIGHT ${height} PARENT_SCOPE)
    set(keys "")
    string(JSON param_count ERROR_VARIABLE no_params LENGTH "${entry}" params)
    if(NOT no_params AND param_count GREATER 0)
      math(EXPR last_param "${param_count} - 1")
      foreach(p RANGE ${last_param})
        string(JSON key MEMBER "${entry}" params ${p})
        string(JSON value GET "${entry}" params ${key})
        set(PICTURE_${name}_PARAM_${key} "${value}" PARENT_SCOPE)
        list(APPEND keys ${key})
      endforeach()
    endif()
    set(PICTURE_${name}_PARAMS "${keys}" PARENT_SCOPE)
  endforeach()
  set(${names_var} ${names} PARENT_SCOPE)
  set(${error_var} "${error}" PARENT_SCOPE)
endfunction()

# Expands the recipe of picture <name> into expanded_file: its parameters and @width@/@height@
# first (so a parameter may name a palette colour, as in "@leaf@"), then the fragments and the
# palette. Writes the file only when its text changed, so unchanged pictures are not rendered
# again. Sets error_var to a message naming any token left unknown (the file is not written then).
function(picture_expand name source_file expanded_file tokens_var error_var)
  file(READ ${source_file} text)
  string(REPLACE "@width@" "${PICTURE_${name}_WIDTH}" text "${text}")
  string(REPLACE "@height@" "${PICTURE_${name}_HEIGHT}" text "${text}")
  foreach(key IN LISTS PICTURE_${name}_PARAMS)
    string(REPLACE "@${key}@" "${PICTURE_${name}_PARAM_${key}}" text "${text}")
  endforeach()
  picture_replace_tokens(text ${tokens_var})
  string(REGEX MATCHALL "@[A-Za-z0-9_]+@" unknown "${text}")
  if(unknown)
    list(REMOVE_DUPLICATES unknown)
    list(JOIN unknown ", " unknown_text)
    set(${error_var} "picture '${name}' (${source_file}) uses unknown tokens: ${unknown_text}"
      PARENT_SCOPE)
    return()
  endif()
  set(old_text "")
  if(EXISTS ${expanded_file})
    file(READ ${expanded_file} old_text)
  endif()
  if(NOT old_text STREQUAL text)
    file(WRITE ${expanded_file} "${text}")
  endif()
  set(${error_var} "" PARENT_SCOPE)
endfunction()

# Writes an SVG that places every sprite at native size on a checkerboard, in manifest order,
# row by row, each with its name and size beneath. librsvg loads images only from the SVG's own
# folder and below, so the sheet must sit above the sprites folder.
function(picture_write_contact_sheet sheet_file names sprites_dir)
  set(sheet_width 4000)
  set(gap 40)
  set(label 34)
  set(x ${gap})
  set(y ${gap})
  set(row_height 0)
  set(body "")
  get_filename_component(sheet_dir ${sheet_file} DIRECTORY)
  file(RELATIVE_PATH sprites_href ${sheet_dir} ${sprites_dir})
  foreach(name IN LISTS names)
    set(w ${PICTURE_${name}_WIDTH})
    set(h ${PICTURE_${name}_HEIGHT})
    # Small sprites get a cell wide enough for their label.
    set(cell ${w})
    if(cell LESS 250)
      set(cell 250)
    endif()
    math(EXPR right "${x} + ${cell}")
    if(right GREATER sheet_width AND x GREATER gap)
      math(EXPR y "${y} + ${row_height} + ${label} + ${gap}")
      set(x ${gap})
      set(row_height 0)
    endif()
    math(EXPR text_y "${y} + ${h} + 26")
    string(APPEND body
      "<rect x=\"${x}\" y=\"${y}\" width=\"${w}\" height=\"${h}\" fill=\"url(#checker)\"/>\n"
      "<image x=\"${x}\" y=\"${y}\" width=\"${w}\" height=\"${h}\" href=\"${sprites_href}/${name}.png\"/>\n"
      "<text x=\"${x}\" y=\"${text_y}\" font-family=\"sans-serif\" font-size=\"22\" fill=\"#333\">${name} ${w}x${h}</text>\n")
    math(EXPR x "${x} + ${cell} + ${gap}")
    if(h GREATER row_height)
      set(row_height ${h})
    endif()
  endforeach()
  math(EXPR sheet_height "${y} + ${row_height} + ${label} + ${gap}")
  set(text "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"${sheet_width}\" height=\"${sheet_height}\">\n"
    "<defs><pattern id=\"checker\" width=\"32\" height=\"32\" patternUnits=\"userSpaceOnUse\">"
    "<rect width=\"32\" height=\"32\" fill=\"#e9e9ef\"/><rect width=\"16\" height=\"16\" fill=\"#d6d6de\"/>"
    "<rect x=\"16\" y=\"16\" width=\"16\" height=\"16\" fill=\"#d6d6de\"/></pattern></defs>\n"
    "<rect width=\"100%\" height=\"100%\" fill=\"#f7f7fa\"/>\n${body}</svg>\n")
  set(old_text "")
  if(EXISTS ${sheet_file})
    file(READ ${sheet_file} old_text)
  endif()
  if(NOT old_text STREQUAL text)
    file(WRITE ${sheet_file} "${text}")
  endif()
endfunction()
