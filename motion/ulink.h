#ifndef MOTION_ULINK_H
#define MOTION_ULINK_H

#include <string>

#include <boost/numeric/ublas/matrix.hpp>
#include <boost/numeric/ublas/vector.hpp>

// Lower-body model of the walking engine: a tree of rigid links joined by
// single-axis joints, in the engine's own frame (x forward, y left, z up;
// metres, radians, kilograms). Index 0 stands for "no link" in the tree fields.
struct u {
    int id = 0;
    std::string name;
    float mass = 0;
    int mother = 0;
    int sister = 0;
    int child = 0;
    boost::numeric::ublas::vector<float> relativePosition; // joint relative to the parent joint, parent frame
    boost::numeric::ublas::vector<float> axis;             // joint axis, own frame; its length scales the angle
    boost::numeric::ublas::vector<float> centreOfMass;     // own frame
    boost::numeric::ublas::vector<float> position;         // joint position, engine frame
    boost::numeric::ublas::vector<float> velocity;
    boost::numeric::ublas::vector<float> angularVelocity;
    boost::numeric::ublas::matrix<float> rotation;         // attitude, engine frame
    boost::numeric::ublas::matrix<float> inertia;          // always zero: no link inertia is modelled
    float q = 0;   // joint angle
    float dq = 0;  // joint speed
    float ddq = 0; // joint acceleration; never read
};

// One row of the link table the walking engine starts from.
struct LinkTableRow {
    const char* name;
    float mass;
    int mother;
    int sister;
    int child;
    float relativePosition[3];
    float axis[3];
    float centreOfMass[3];
};

// Foot targets of the leg inverse kinematics; outside the tree.
extern u Rfoot;
extern u Lfoot;
// The 14 links: "null", "BODY", RLEG_J0..J5, LLEG_J0..J5.
extern u uLINK[14];
extern const LinkTableRow uLinkTable[14];

#endif
