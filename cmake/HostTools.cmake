# Tools the cross build runs while building, compiled for the build machine in a nested build of this
# source tree. ORVO_APP_ICON_TOOL is the icon maker there.
include(ExternalProject)
set(ORVO_HOST_TOOLS_DIR ${CMAKE_BINARY_DIR}/host-tools)
set(ORVO_APP_ICON_TOOL ${ORVO_HOST_TOOLS_DIR}/tools/skin-pictures/app-icon)
ExternalProject_Add(host_tools
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${ORVO_HOST_TOOLS_DIR}
  CMAKE_GENERATOR ${CMAKE_GENERATOR}
  CMAKE_ARGS -DORVO_HOST_TOOLS_ONLY=ON -DCMAKE_BUILD_TYPE=Release
  BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target app-icon
  BUILD_ALWAYS TRUE
  BUILD_BYPRODUCTS ${ORVO_APP_ICON_TOOL}
  INSTALL_COMMAND ""
  STEP_TARGETS build)
