#version 440

// A polished ball seen from above. Its markings are looked up in the ball's own space, so they turn as it rolls.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 orientation;  // a quaternion, its scalar last
    vec4 color;
    float striped;
    float numbered;
    float dotted;
    float shade;  // 0 in the light, 1 at the bottom of a pocket
};
layout(binding = 1) uniform sampler2D numeral;

const float kMargin = 1.1;  // the quad is this much larger than the ball, to leave room for its soft edge
const float kStripeHalfWidth = 0.6;
const float kSpotRadius = 0.5;
const float kDotRadius = 0.15;
const vec3 kIvory = vec3(0.99, 0.97, 0.91);
const vec3 kInk = vec3(0.05, 0.05, 0.07);
const vec3 kDotColor = vec3(0.82, 0.14, 0.12);
const vec3 kToLamp = normalize(vec3(-0.36, 0.82, 0.44));

vec3 unturned(vec3 v) {
    vec3 axis = -orientation.xyz;
    return v + 2.0 * cross(axis, cross(axis, v) + orientation.w * v);
}

// 1 where value is under edge, blended over one pixel.
float within(float value, float edge) {
    return clamp((edge - value) / max(fwidth(value), 1e-4) + 0.5, 0.0, 1.0);
}

vec3 markings(vec3 point) {
    vec3 paint = mix(color.rgb, kIvory, striped * (1.0 - within(abs(point.z), kStripeHalfWidth)));

    vec2 onSpot = vec2(point.x * sign(point.y), -point.z) / kSpotRadius;
    vec3 spot = mix(kIvory, kInk, texture(numeral, onSpot * 0.5 + 0.5).a);
    paint = mix(paint, spot, numbered * within(length(point.xz), kSpotRadius));

    float fromAxis = min(length(point.xy), min(length(point.yz), length(point.xz)));
    return mix(paint, kDotColor, dotted * within(fromAxis, kDotRadius));
}

void main() {
    vec2 offset = (qt_TexCoord0 * 2.0 - 1.0) * kMargin;
    float coverage = within(length(offset), 1.0);
    vec3 normal = normalize(vec3(offset.x, sqrt(max(1.0 - dot(offset, offset), 0.0)), -offset.y));

    float facing = dot(normal, kToLamp);
    vec3 lit = markings(unturned(normal)) * (0.44 + 0.68 * max(facing, 0.0));
    float sheen = 0.2 * pow(max(dot(normal, normalize(kToLamp + vec3(0.0, 1.0, 0.0))), 0.0), 14.0);
    float bounceFromCloth = 0.2 * pow(1.0 - normal.y, 2.0) * smoothstep(0.3, -0.4, facing);

    fragColor = vec4(min(lit + sheen + bounceFromCloth, 1.0) * (1.0 - shade), 1.0) * coverage * qt_Opacity;
}
