#ifndef PERCEPTION_PERCEPTIONTYPES_H
#define PERCEPTION_PERCEPTIONTYPES_H

#include <string>

// Vocabulary of the perception protocol and the plain sense records the parser fills.

enum JointID {
    JID_HJ1 = 0, JID_HJ2,
    JID_LLJ1, JID_RLJ1, JID_LLJ2, JID_RLJ2, JID_LLJ3, JID_RLJ3,
    JID_LLJ4, JID_RLJ4, JID_LLJ5, JID_RLJ5, JID_LLJ6, JID_RLJ6,
    JID_LAJ1, JID_RAJ1, JID_LAJ2, JID_RAJ2, JID_LAJ3, JID_RAJ3, JID_LAJ4, JID_RAJ4
};

enum FootID { FID_LF = 0, FID_RF = 1 };

enum TTeamIndex { TI_NONE = 0, TI_LEFT = 1, TI_RIGHT = 2 };

enum VisionObject {
    VO_F1L = 0, VO_F2L, VO_F1R, VO_F2R,
    VO_G1L, VO_G2L, VO_G1R, VO_G2R,
    VO_BALL,
    VO_PTM1, VO_PTM2, VO_PTM3, VO_PTM4, VO_PTM5, VO_PTM6, VO_PTM7, VO_PTM8, VO_PTM9, VO_PTM10, VO_PTM11,
    VO_POP1, VO_POP2, VO_POP3, VO_POP4, VO_POP5, VO_POP6, VO_POP7, VO_POP8, VO_POP9, VO_POP10, VO_POP11,
    VO_GLINE_L, VO_GLINE_R, VO_SLINE_P, VO_SLINE_N,
    VO_PLINE_L, VO_PLINE_R, VO_PLINE_1L, VO_PLINE_2L, VO_PLINE_1R, VO_PLINE_2R, VO_MLINE,
    VO_NONE
};

enum TPlayMode {
    PM_BEFORE_KICK_OFF = 0,
    PM_OUR_KICK_OFF,
    PM_THEIR_KICK_OFF,
    PM_PLAY_ON,
    PM_OUR_KICK_IN,
    PM_THEIR_KICK_IN,
    PM_OUR_CORNER_KICK,
    PM_THEIR_CORNER_KICK,
    PM_OUR_GOAL_KICK,
    PM_THEIR_GOAL_KICK,
    PM_UNUSED_10,
    PM_UNUSED_11,
    PM_GAME_OVER,
    PM_OUR_GOAL,
    PM_THEIR_GOAL,
    PM_OUR_FREE_KICK,
    PM_THEIR_FREE_KICK,
    PM_NONE
};

struct HingeJointSense {
    float angle = 0; // degrees, as received
};

struct GYRSensor {
    float x = 0;
    float y = 0;
    float z = 0;
};

struct ACCSensor {
    float x = 0;
    float y = 0;
    float z = 0;
};

struct FRPerceptor {
    GYRSensor centre; // point of the resultant force on the sole
    GYRSensor force;  // force vector; z is the vertical load
};

// One polar sighting; readers take a non-zero phi as "seen".
struct VisionSense {
    float distance = 0;
    float theta = 0;
    float phi = 0;
    bool valid = false;
    float seenTime = 0;
};

struct PlayerVisionInfo {
    std::string teamName;
    int number = 0;
    float seenTime = 0;
    bool valid = false;
    VisionSense head;
    VisionSense rlowerarm;
    VisionSense llowerarm;
    VisionSense rfoot;
    VisionSense lfoot;
};

// One field-line segment; in the raw slots seenTime 0 marks a segment already named.
struct LineVision {
    float distance1 = 0;
    float theta1 = 0;
    float phi1 = 0;
    float distance2 = 0;
    float theta2 = 0;
    float phi2 = 0;
    bool valid = false;
    float seenTime = 0;
};

struct HearingSense {
    float hearTime = 0;
    std::string direction;
    std::string message;
};

// Declared so that their (always empty) containers exist; nothing creates one.
struct UniversalJointSense {
    float angle1 = 0;
    float angle2 = 0;
};

struct FootTouchSensor {
    bool touched = false;
};

#endif
