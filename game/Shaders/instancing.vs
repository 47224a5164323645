#version 330 core
// Particle instances: the unit quad scaled by the instance size and moved to its offset.
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aColor;
layout(location = 2) in vec2 aTexCoord;
layout(location = 3) in vec3 iOffset;
layout(location = 4) in vec2 iSize;
layout(location = 5) in vec4 iColor;

uniform mat4 view;

out vec2 TexCoord;
out vec4 Color;

void main()
{
    gl_Position = view * vec4(aPos.xy * iSize + iOffset.xy, 0.0, 1.0);
    TexCoord = vec2(aTexCoord.x, 1.0 - aTexCoord.y);
    Color = iColor;
}
