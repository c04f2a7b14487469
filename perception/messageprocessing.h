#ifndef PERCEPTION_MESSAGEPROCESSING_H
#define PERCEPTION_MESSAGEPROCESSING_H

#include <string>

// Formats the effector commands (joint speeds and say); stateless.
class MessageProcessing
{
public:
};

extern MessageProcessing mp;

#endif
