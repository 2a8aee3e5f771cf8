CREATE TABLE tabDIYTable96 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F671 datetime NULL,
	F672 nvarchar(50) NULL,
	F673 nvarchar(50) NULL,
	F674 nvarchar(50) NULL
)

Create CLUSTERED Index tabDIYTable96_ID on tabDIYTable96(ID,iOrd)
