#ifndef UTIL_GEOMETRYSERIES_H
#define UTIL_GEOMETRYSERIES_H

// Geometric series and the quadratic formula, used by the shape classes.
class Geometry
{
public:
    static float getLengthGeomSeries(float first, float ratio, float sum);
    static float getSumGeomSeries(float first, float ratio, float length);
    static float getSumInfGeomSeries(float first, float ratio);
    static float getFirstGeomSeries(float sum, float ratio, float length);
    static float getFirstInfGeomSeries(float sum, float ratio);
    // Number of real roots of a*x*x + b*x + c; the roots go to s1 (and s2).
    static int abcFormula(float a, float b, float c, float* s1, float* s2);
};

#endif
