# The browser build (emscripten, through web.sh): the libraries come from web.sh's cache, the baked
# resources from a desktop tree, and the page from web/.
set(STARVEIL_WEB_RESOURCES "" CACHE PATH "The baked resources folder the page ships (a desktop tree's resources/)")
set(STARVEIL_WEB_FONTS "" CACHE PATH "The fonts the page ships, with their fonts.json (web/bundle-fonts.py)")
if(NOT IS_DIRECTORY "${STARVEIL_WEB_RESOURCES}" OR NOT IS_DIRECTORY "${STARVEIL_WEB_FONTS}")
  message(FATAL_ERROR "the browser build needs STARVEIL_WEB_RESOURCES and STARVEIL_WEB_FONTS (run ./web.sh)")
endif()
# The layout reader tells a damaged layout file by catching the JSON parser's exception.
add_compile_options(-sDISABLE_EXCEPTION_CATCHING=0)
add_link_options(-sDISABLE_EXCEPTION_CATCHING=0)
# The libraries are static there, and some of SDL's add-ons name only their -static target.
foreach(lib SDL2 SDL2_image SDL2_ttf SDL2_mixer)
  if(NOT TARGET ${lib}::${lib} AND TARGET ${lib}::${lib}-static)
    add_library(${lib}::${lib} INTERFACE IMPORTED)
    target_link_libraries(${lib}::${lib} INTERFACE ${lib}::${lib}-static)
  endif()
endforeach()
