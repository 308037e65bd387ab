/*
 * Assignment leaves the cursor alone, as the class has no data members.
 */
#include "HostLibs/WindowUtils/ZHourGlass.h"

ZHourGlass& ZHourGlass::operator=(const ZHourGlass&) = default;
