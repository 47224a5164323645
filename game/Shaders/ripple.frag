#version 330 core
// One ring of colour RingColor centred on its position (clip coordinates,
// round on the 16:9 screen) at its radius, its border wide; clear elsewhere.
in vec2 Ndc;
flat in vec4 RingColor;
flat in vec4 Ring;
out vec4 FragColor;

void main()
{
    float dist = length((Ndc - Ring.xy) * vec2(16.0 / 9.0, 1.0));
    float edge = abs(dist - Ring.z) / max(Ring.w * 0.5, 1e-6);
    FragColor = vec4(RingColor.rgb, RingColor.a * (1.0 - smoothstep(0.6, 1.0, edge)));
}
