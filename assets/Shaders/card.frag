#version 440

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragment;

layout(std140, binding = 0) uniform Uniforms {
    mat4 qt_Matrix;
    float qt_Opacity;
    float hasCue;
    float light;
    float dissolve;
};
layout(binding = 1) uniform sampler2D background;
layout(binding = 2) uniform sampler2D cueTexture;

const vec2 kCard = vec2(200.0, 280.0);

float Hash(vec2 cell) {
    return fract(sin(dot(cell, vec2(127.1, 311.7))) * 43758.5453);
}

float Noise(vec2 point) {
    vec2 cell = floor(point);
    vec2 t = smoothstep(0.0, 1.0, fract(point));
    return mix(mix(Hash(cell), Hash(cell + vec2(1.0, 0.0)), t.x), mix(Hash(cell + vec2(0.0, 1.0)), Hash(cell + 1.0), t.x), t.y);
}

// The cue's butt, which carries its pattern, slants up through the card's window.
vec4 Cue(vec2 point) {
    vec2 offset = point - vec2(100.0, 135.0);
    vec2 onCue = vec2(0.19 + dot(offset, vec2(0.7071, -0.7071)) / 560.0, 0.5 + dot(offset, vec2(0.7071, 0.7071)) / 44.0);
    vec2 inWindow = step(abs(offset), vec2(92.0, 84.0)) * step(abs(onCue - 0.5), vec2(0.5));
    return texture(cueTexture, onCue) * inWindow.x * inWindow.y * hasCue;
}

void main() {
    vec2 point = qt_TexCoord0 * kCard;
    vec4 cue = Cue(point);
    vec4 colour = cue + texture(background, qt_TexCoord0) * (1.0 - cue.a);
    colour.rgb = min(colour.rgb * light + (light - 1.0) * 0.3 * colour.a, colour.a);

    // What is about to go glows like an ember.
    float left = Noise(point / 16.0) + 0.15 - dissolve * 1.3;
    colour.rgb = mix(vec3(1.0, 0.75, 0.25) * colour.a, colour.rgb, smoothstep(0.04, 0.14, left));
    fragment = colour * smoothstep(0.0, 0.04, left) * qt_Opacity;
}
