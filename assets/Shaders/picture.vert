#version 440

layout(location = 0) in vec4 position;
layout(location = 1) in vec2 texturePoint;
layout(location = 2) in vec4 tint;
layout(location = 0) out vec2 point;
layout(location = 1) out vec4 colour;

layout(std140, binding = 0) uniform Uniforms {
    mat4 matrix;
    float opacity;
};

out gl_PerVertex { vec4 gl_Position; };

void main() {
    point = texturePoint;
    colour = tint * opacity;
    gl_Position = matrix * position;
}
