#ifndef WORLDMODEL_WORLDMODEL_H
#define WORLDMODEL_WORLDMODEL_H

// The agent picture of the match; filled in with the world model.
class WorldModel
{
public:
    WorldModel() {}
    float GetFieldLength() const { return 21; }
    void UpdateWorldModel() {}
};

extern WorldModel wm;

#endif
