#include "perception/parsemessage.h"

ParseMessage::ParseMessage() {}
