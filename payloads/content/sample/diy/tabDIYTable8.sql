CREATE TABLE tabDIYTable8 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F153 varchar(30) NULL,
	F154 nvarchar(100) NULL,
	F155 nvarchar(100) NULL,
	F156 nvarchar(20) NULL,
	F157 nvarchar(50) NULL,
	F158 float NULL,
	F159 float NULL,
	F160 float NULL,
	F161 varchar(30) NULL,
	F162 nvarchar(50) NULL,
	F163 bit NULL
)

Create CLUSTERED Index tabDIYTable8_ID on tabDIYTable8(ID,iOrd)
