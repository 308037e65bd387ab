/*
 * Gives the stateless interface its special members; the compressing is left to derived classes.
 */
#include "HostLibs/Files/ZdataCompression.h"

ZdataCompression::ZdataCompression() = default;
ZdataCompression::ZdataCompression(const ZdataCompression&) = default;
ZdataCompression& ZdataCompression::operator=(const ZdataCompression&) = default;
ZdataCompression::~ZdataCompression() = default;
