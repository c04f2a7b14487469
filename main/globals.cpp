// Every long-lived component, defined in this one unit so that the language's
// in-order initialisation within a unit gives the fixed construction order:
// the link table exists before the walking engine fills it, and the world
// model exists before the options are read. Static storage is zero-filled
// before any of these constructors runs.
#include "agent/agent.h"
#include "agent/agentconnection.h"
#include "behavior/agentstrategy.h"
#include "motion/CalculateHandleBallCoordinate.h"
#include "motion/basicMotion.h"
#include "motion/generalwalk.h"
#include "motion/naowalk.h"
#include "motion/readdata.h"
#include "motion/standbackup.h"
#include "motion/theNewWalk.h"
#include "motion/ulink.h"
#include "perception/messageprocessing.h"
#include "perception/parsemessage.h"
#include "util/logger.h"
#include "worldmodel/worldmodel.h"

#include "motion/standbackupdata.h"

std::string standBackUp[56] = STAND_BACK_UP_TEXTS;
ReadData readDataToStr;
u Rfoot;
u Lfoot;
u uLINK[14];
BasicMotion passBall;
GeneralWalk generalWalker;
HandleBallCoordinate handleBall;
NaoWalkBehavior naowalk;
NewWalk newWalk;
BasicMotion basicMotion;
SoccerbotBehavior behavior;
AgentConnection agentConnection;
Agent agent;
ParseMessage messageParser;
WorldModel wm;
Logger myLogger("WalkLog.log");
Logger myZMPLogger("ZMPLog.log");
Logger myCOMLogger("COMLog.log");
Logger myRLEG_J1Logger("RLEG_J1Logger.log");
Logger myRLEG_J2Logger("RLEG_J2Logger.log");
Logger myRLEG_J3Logger("RLEG_J3Logger.log");
Logger myRLEG_J4Logger("RLEG_J4Logger.log");
Logger myRLEG_J5Logger("RLEG_J5Logger.log");
Logger myLLEG_J1Logger("LLEG_J1Logger.log");
Logger myLLEG_J2Logger("LLEG_J2Logger.log");
Logger myLLEG_J3Logger("LLEG_J3Logger.log");
Logger myLLEG_J4Logger("LLEG_J4Logger.log");
Logger myLLEG_J5Logger("LLEG_J5Logger.log");
MessageProcessing mp;
