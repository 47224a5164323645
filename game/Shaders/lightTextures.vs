#version 330 core
// Sprite quad: one mesh from uniforms, or a run of meshes from instance attributes.
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aColor;
layout(location = 2) in vec2 aTexCoord;
layout(location = 3) in mat4 iTransform;
layout(location = 7) in vec4 iTint;
layout(location = 8) in vec4 iOverlay;
layout(location = 9) in vec4 iMask;
layout(location = 10) in vec4 iShift;
layout(location = 11) in float iDrawOrder;
layout(location = 12) in float iDepth;

uniform mat4 view;
uniform mat4 transform;
uniform vec4 tint;
uniform vec2 texCoordShift;
uniform vec4 colorOverlay;
uniform vec4 lightingMask;
uniform int drawOrder;
uniform int instanced;
uniform float depth;

out vec2 TexCoord;
flat out vec4 Tint;
flat out vec4 Overlay;
flat out vec4 Mask;
flat out float DrawOrder;

void main()
{
    if (instanced != 0) {
        gl_Position = view * iTransform * vec4(aPos, 1.0);
        vec2 uv = aTexCoord * iShift.zw;
        TexCoord = vec2(iShift.x + uv.x, iShift.y - uv.y);
        Tint = iTint;
        Overlay = iOverlay;
        Mask = iMask;
        DrawOrder = iDrawOrder;
    } else {
        gl_Position = view * transform * vec4(aPos, 1.0);
        TexCoord = vec2(texCoordShift.x + aTexCoord.x, texCoordShift.y - aTexCoord.y);
        Tint = tint;
        Overlay = colorOverlay;
        Mask = lightingMask;
        DrawOrder = float(drawOrder);
    }
    // Depth in 0 (near) .. 1 (far) onto the clip range.
    gl_Position.z = ((instanced != 0 ? iDepth : depth) * 2.0 - 1.0) * gl_Position.w;
}
