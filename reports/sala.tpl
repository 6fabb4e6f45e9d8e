# The RECIBO DE PAGAMENTO DE SALÁRIO of one employee (sala4_sala): one row per line, the header repeated.
caption "Recibo de Pagamento de Salário"
page size=A4 orientation=portrait margin=10
font family="Liberation Sans" size=8

groupHeader field=m1 height=40
text "{a1}" x=0 y=0 w=130 h=5 bold
text "{a2}" x=0 y=5 w=130 h=4
text "{a3}" x=0 y=9 w=130 h=4
text "RECIBO DE PAGAMENTO DE SALÁRIO" x=130 y=0 w=60 h=10 size=11 bold align=right wrap
line x=0 y=14 w=190 h=0 pen=0.3
text "CÓDIGO: {m1}   NOME DO FUNCIONÁRIO: {m2}" x=0 y=16 w=190 h=5 bold
text "FUNÇÃO: {m3}   CBO: {m4}   EMP: {m5}   LOCAL: {m6}" x=0 y=21 w=190 h=4
text "DEPTO.: {m7}   SETOR: {m8}   SEÇÃO: {m9}" x=0 y=25 w=190 h=4
text "CÓD" x=0 y=32 w=15 h=5 bold
text "DESCRIÇÃO" x=16 y=32 w=95 h=5 bold
text "REF." x=112 y=32 w=20 h=5 bold
text "VENCIMENTOS" x=133 y=32 w=28 h=5 bold align=right
text "DESCONTOS" x=162 y=32 w=28 h=5 bold align=right
line x=0 y=38 w=190 h=0 pen=0.3

detail height=5
field m10 x=0 y=0 w=15 h=5 title="Cód"
field m11 x=16 y=0 w=95 h=5 title="Descrição"
field m12 x=112 y=0 w=20 h=5 title="Ref."
field m13 x=133 y=0 w=28 h=5 align=right title="Vencimentos"
field m14 x=162 y=0 w=28 h=5 align=right title="Descontos"

groupFooter field=m1 height=36
line x=0 y=1 w=190 h=0 pen=0.3
text "TL.VENCIMENTOS: {m15}" x=0 y=3 w=95 h=5 bold
text "TL.DESCONTOS: {m16}" x=95 y=3 w=95 h=5 bold
text "VLR.LÍQUIDO: {m17}" x=0 y=9 w=190 h=5 bold
text "SALÁRIO BASE: {m18}   SALÁRIO INSS: {m19}   SALÁRIO FGTS: {m20}" x=0 y=15 w=190 h=5
text "FGTS MÊS: {m21}   BASE IRRF: {m22}   FAIXA IRRF: {m23}" x=0 y=20 w=190 h=5
line x=110 y=32 w=80 h=0 pen=0.3
text "Assinatura do funcionário" x=110 y=33 w=80 h=3 align=center
