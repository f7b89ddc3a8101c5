#version 440

layout(location = 0) in vec2 point;
layout(location = 1) in vec4 colour;
layout(location = 0) out vec4 fragment;

layout(binding = 1) uniform sampler2D picture;

void main() {
    fragment = texture(picture, point) * colour;
}
