CREATE TABLE tabDIYTable53 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F432 varchar(30) NULL,
	F433 nvarchar(100) NULL,
	F434 nvarchar(100) NULL,
	F435 nvarchar(20) NULL,
	F436 float NULL,
	F437 float NULL,
	F438 float NULL,
	F439 nvarchar(50) NULL
)

Create CLUSTERED Index tabDIYTable53_ID on tabDIYTable53(ID,iOrd)
