# Test of the recipe expansion and the recipe check, on the small fixture in FIXTURES:
# palette, fragments and parameters expand, unknown tokens and malformed manifests are reported,
# and the recipe check finds each fault it exists for.
# Run as: cmake -DFIXTURES=tests/fixtures/pictures -DWORK=scratch-dir -P TestExpansion.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/PictureRecipes.cmake)

set(failures "")
function(expect_equal actual wanted message)
  if(NOT actual STREQUAL wanted)
    set(failures ${failures} "${message}: got '${actual}'" PARENT_SCOPE)
  endif()
endfunction()
function(expect_match actual pattern message)
  if(NOT actual MATCHES "${pattern}")
    set(failures ${failures} "${message}: got '${actual}'" PARENT_SCOPE)
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# Expansion: parameters (one naming a palette colour), size, fragment, palette.
set(tokens "")
picture_read_palette(${FIXTURES}/palette.json tokens)
picture_read_fragments(${FIXTURES}/common tokens fragment_files)
picture_read_manifest(${FIXTURES}/manifest.json names error)
expect_equal("${error}" "" "the fixture manifest reads without error")
expect_equal("${names}" "badge;unknown" "the manifest keeps its order")
picture_expand(badge ${FIXTURES}/badge.svg ${WORK}/badge.svg tokens error)
file(READ ${WORK}/badge.svg expanded)
file(READ ${FIXTURES}/badge.expected.svg wanted)
expect_equal("${error}" "" "badge expands without error")
expect_equal("${expanded}" "${wanted}" "badge expands to badge.expected.svg")

# An unchanged expansion leaves the file alone, so nothing is rendered again.
file(TIMESTAMP ${WORK}/badge.svg touched "%s%f")
picture_expand(badge ${FIXTURES}/badge.svg ${WORK}/badge.svg tokens error)
file(TIMESTAMP ${WORK}/badge.svg after "%s%f")
expect_equal("${after}" "${touched}" "an unchanged recipe is not rewritten")

# An unknown token is named, and nothing is written.
picture_expand(unknown ${FIXTURES}/unknown.svg ${WORK}/unknown.svg tokens error)
expect_match("${error}" "unknown tokens: @inc@$" "an unknown token is named")
if(EXISTS ${WORK}/unknown.svg)
  list(APPEND failures "a recipe with an unknown token is not written")
endif()

# Malformed manifests.
foreach(case
    "duplicate.json|listed twice"
    "no_size.json|needs a name, a source and a size"
    "fractional_size.json|both must be whole pixels"
    "bad_name.json|may hold only letters")
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 file)
  list(GET case 1 wanted_error)
  picture_read_manifest(${FIXTURES}/${file} names error)
  expect_match("${error}" "${wanted_error}" "${file} is rejected")
endforeach()

# The recipe check: a sound recipe passes, each fault is found.
set(sound "<svg viewBox=\"0 0 100 50\"><defs><g id=\"a\"/><linearGradient id=\"g\"/></defs><use href=\"#a\"/><rect fill=\"url(#g)\"/></svg>")
picture_check_recipe(sound "${sound}" 200 100 problems)
expect_equal("${problems}" "" "a sound recipe passes")
foreach(case
    "<svg viewBox=\"0 0 10 10\"><use href=\"#missing\"/></svg>|refers to #missing"
    "<svg viewBox=\"0 0 10 10\"><rect fill=\"url(#nothing)\"/></svg>|refers to #nothing"
    "<svg viewBox=\"0 0 10 10\"><use href=\"other.svg#a\"/></svg>|refers outside the file"
    "<svg viewBox=\"0 0 10 10\"><text>Hi</text></svg>|holds a <text> element"
    "<svg viewBox=\"0 0 10 10\"><image href=\"#x\" id=\"x\"/></svg>|holds a <image> element"
    "<svg viewBox=\"0 0 10 20\"></svg>|would stretch"
    "<svg width=\"10\"></svg>|has no viewBox")
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 text)
  list(GET case 1 wanted_problem)
  picture_check_recipe(faulty "${text}" 10 10 problems)
  expect_match("${problems}" "${wanted_problem}" "${text} is found faulty")
endforeach()

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "picture expansion:\n  ${text}")
endif()
message(STATUS "picture expansion and recipe check behave")
