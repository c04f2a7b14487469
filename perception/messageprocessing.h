#ifndef PERCEPTION_MESSAGEPROCESSING_H
#define PERCEPTION_MESSAGEPROCESSING_H

#include <string>

// The 22 hinge-joint effectors, in JointID order: (operation stem, command prefix).
// Each row yields the pair HJ<stem>Rad / HJ<stem>Deg of MessageProcessing.
#define MESSAGEPROCESSING_JOINT_EFFECTORS(ROW) \
    ROW(Head_1, "(he1 ")                       \
    ROW(Head_2, "(he2 ")                       \
    ROW(Lleg_1, "(lle1 ")                      \
    ROW(Rleg_1, "(rle1 ")                      \
    ROW(Lleg_2, "(lle2 ")                      \
    ROW(Rleg_2, "(rle2 ")                      \
    ROW(Lleg_3, "(lle3 ")                      \
    ROW(Rleg_3, "(rle3 ")                      \
    ROW(Lleg_4, "(lle4 ")                      \
    ROW(Rleg_4, "(rle4 ")                      \
    ROW(Lleg_5, "(lle5 ")                      \
    ROW(Rleg_5, "(rle5 ")                      \
    ROW(Lleg_6, "(lle6 ")                      \
    ROW(Rleg_6, "(rle6 ")                      \
    ROW(Larm_1, "(lae1 ")                      \
    ROW(Rarm_1, "(rae1 ")                      \
    ROW(Larm_2, "(lae2 ")                      \
    ROW(Rarm_2, "(rae2 ")                      \
    ROW(Larm_3, "(lae3 ")                      \
    ROW(Rarm_3, "(rae3 ")                      \
    ROW(Larm_4, "(lae4 ")                      \
    ROW(Rarm_4, "(rae4 ")

// A float in a text stream's default format (6 significant digits, %g style),
// the form every number of a command carries.
std::string FloatText(float value);

// Formats the effector commands (joint speeds and say); stateless.
class MessageProcessing
{
public:
    // Joint speed commands: the Rad form takes rad/s, the Deg form converts
    // with this class's own Deg2Rad (pi = 3.141592) first.
#define MESSAGEPROCESSING_DECLARE_JOINT(stem, prefix) \
    std::string HJ##stem##Rad(float value);           \
    std::string HJ##stem##Deg(float value);
    MESSAGEPROCESSING_JOINT_EFFECTORS(MESSAGEPROCESSING_DECLARE_JOINT)
#undef MESSAGEPROCESSING_DECLARE_JOINT

    std::string Say(std::string text);
    float Deg2Rad(float x);
    float Rad2Deg(float x);
    std::string InterceptData(std::string text, int count);

private:
    std::string JointCommand(const char* prefix, float value);
};

extern MessageProcessing mp;

#endif
