#version 440

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragment;

layout(std140, binding = 0) uniform Uniforms {
    mat4 qt_Matrix;
    float qt_Opacity;
    float light;
};
layout(binding = 1) uniform sampler2D source;

// Brightens as the cards do, keeping to the picture's own outline.
void main() {
    vec4 colour = texture(source, qt_TexCoord0);
    colour.rgb = min(colour.rgb * light + (light - 1.0) * 0.3 * colour.a, colour.a);
    fragment = colour * qt_Opacity;
}
